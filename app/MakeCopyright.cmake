# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the machine-readable copyright file that is installed with the game, from the same
# sources that `reuse lint` checks: the stanzas of .reuse/dep5, a stanza for every file with an
# SPDX header, and the licence texts under LICENSES/. The GPL is named by the copy that every
# Debian system keeps, as Debian's policy asks.
#
#   cmake -DSOURCE_DIR=<repository> -DOUTPUT=<file> -P MakeCopyright.cmake

file(READ ${SOURCE_DIR}/.reuse/dep5 dep5)
string(FIND "${dep5}" "\n\n" header_end)
string(SUBSTRING "${dep5}" 0 ${header_end} header)
string(SUBSTRING "${dep5}" ${header_end} -1 stanzas)

set(text "${header}\n\nFiles: *\nCopyright: 2026 The Tamrik's Parilo developers\nLicense: GPL-3.0-or-later")
# SPDX joins licences with AND; the copyright format writes "and".
string(REPLACE " AND " " and " stanzas "${stanzas}")
string(APPEND text "${stanzas}")

string(APPEND text "
License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in \"/usr/share/common-licenses/GPL-3\".
")

string(APPEND text "
License: CC0-1.0
 On Debian systems, the complete text of the Creative Commons CC0 1.0
 Universal licence can be found in \"/usr/share/common-licenses/CC0-1.0\".
")

# The other texts in full, in the file's format: each line indented, an empty line as " .".
foreach(licence CC-BY-4.0 OFL-1.1 Bitstream-Vera)
    file(READ ${SOURCE_DIR}/LICENSES/${licence}.txt body)
    string(STRIP "${body}" body)
    string(REPLACE "\n" "\n " body " ${body}")
    string(REGEX REPLACE "\n \n" "\n .\n" body "${body}")
    string(REGEX REPLACE "\n \n" "\n .\n" body "${body}")
    string(APPEND text "\nLicense: ${licence}\n${body}\n")
endforeach()

file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
