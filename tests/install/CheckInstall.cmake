# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game: installs the build into a temporary prefix, checks that every installed file
# is one we expect and that bin/ holds only the program, moves the prefix elsewhere, and plays a
# short visit with the installed program (InstallDriver.cpp) to see that it finds its cues and
# sound module there and keeps its records in the user's data folder, not in the prefix. More
# visits show where the records go by the XDG rules when XDG_DATA_HOME is relative, when HOME is
# unset (the home folder then comes from an account database of the test's own, through
# nss_wrapper), when XDG_DATA_HOME is not UTF-8, and what the player is told when no home folder
# is known at all.
#
# Variables: BUILD_DIR, WORK_DIR, DRIVER, NSS_WRAPPER, RUNTIME_DIR, APP_ID and the install folders
# BINDIR, LIBDIR, DATADIR, MANDIR, DOCDIR (relative to the prefix).

function(fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    fail("cmake --install failed: ${result}")
endif()

# --- The tree --------------------------------------------------------------------------------
set(expected
    ${BINDIR}/parilo
    ${LIBDIR}/parilo/parilo_sound.so
    ${DATADIR}/parilo/sounds/applause.WAV
    ${DATADIR}/parilo/sounds/checker.WAV
    ${DATADIR}/parilo/sounds/pop.WAV
    ${DATADIR}/parilo/sounds/yeah.WAV
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/parilo.svg
    ${MANDIR}/man6/parilo.6.gz
    ${MANDIR}/de/man6/parilo.6.gz
    ${DOCDIR}/ASSETS.md
    ${DOCDIR}/changelog.gz
    ${DOCDIR}/copyright)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/parilo.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${staged} ${staged}/*)
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
if(unexpected OR missing)
    fail("Installed but not expected: ${unexpected}\nExpected but not installed: ${missing}")
endif()
file(GLOB in_bin RELATIVE ${staged}/${BINDIR} ${staged}/${BINDIR}/*)
if(NOT in_bin STREQUAL "parilo")
    fail("${BINDIR}/ holds more than the program: ${in_bin}")
endif()
list(LENGTH expected count)
message(STATUS "The tree holds the ${count} expected files; ${BINDIR}/ only the program")

# --- The moved prefix, played --------------------------------------------------------------
set(prefix ${WORK_DIR}/moved)
file(RENAME ${staged} ${prefix})
# The preloaded libraries come before the sanitizer's runtime in a sanitizer build; that is
# harmless here, since the program itself links the runtime.
set(asan_options "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")

# Plays one visit with the installed program, started in the folder WORK_DIR/<visit>/started, with
# HOME and XDG_DATA_HOME unset unless ENV sets them, and the libraries PRELOAD loaded beside the
# driver. Checks that the visit went to its end and that nothing was written where the program
# was started; the program's output is left in `log`.
function(play visit)
    cmake_parse_arguments(ARG "" "" "ENV;PRELOAD" ${ARGN})
    set(started ${WORK_DIR}/${visit}/started)
    file(MAKE_DIRECTORY ${started})
    string(JOIN ":" preload ${DRIVER} ${ARG_PRELOAD})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=HOME --unset=XDG_DATA_HOME
            QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${RUNTIME_DIR}
            QT_LOGGING_RULES=parilo.paths.debug=true
            LD_PRELOAD=${preload} ASAN_OPTIONS=${asan_options} ${ARG_ENV}
            ${prefix}/${BINDIR}/parilo
        WORKING_DIRECTORY ${started}
        RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET TIMEOUT 60)
    message(STATUS "${visit}: the installed program said:\n${output}")
    if(NOT result EQUAL 0)
        fail("${visit}: the installed program ended with ${result}")
    endif()
    foreach(line
            "\ninstall-driver: farewell shown\n"
            "\ninstall-driver: sound module: ${prefix}/${LIBDIR}/parilo/parilo_sound.so\n")
        string(FIND "${output}" "${line}" at)
        if(at EQUAL -1)
            fail("${visit}: not in the program's output: ${line}")
        endif()
    endforeach()
    file(GLOB_RECURSE written LIST_DIRECTORIES true ${started}/*)
    if(written)
        fail("${visit}: written where the program was started: ${written}")
    endif()
    set(log "${output}" PARENT_SCOPE)
endfunction()

# The list the visit opened lies in folder, holding the empty marker and nothing else beside it.
function(expect_records visit folder)
    file(READ ${folder}/HSCLeicht.HSC record HEX)
    if(NOT record STREQUAL "4c4545520d0a") # "LEER" CR LF
        fail("${visit}: the new record file in ${folder} holds ${record}")
    endif()
    file(GLOB in_folder RELATIVE ${folder} ${folder}/*)
    if(NOT in_folder STREQUAL "HSCLeicht.HSC")
        fail("${visit}: the records folder ${folder} holds ${in_folder}")
    endif()
endfunction()

# Where XDG_DATA_HOME says.
set(data_home ${WORK_DIR}/data)
play(xdg-data-home ENV HOME=${WORK_DIR}/home XDG_DATA_HOME=${data_home})
set(seen
    "cues in ${prefix}/${DATADIR}/parilo/sounds, records in ${data_home}/parilo, sound module in ${prefix}/${LIBDIR}/parilo\n"
    "\ninstall-driver: message: Hier wurde noch kein Spiel eingetragen !\n")
foreach(line IN LISTS seen)
    string(FIND "${log}" "${line}" at)
    if(at EQUAL -1)
        fail("Not in the program's output: ${line}")
    endif()
endforeach()
expect_records(xdg-data-home ${data_home}/parilo)
file(GLOB_RECURSE records_in_prefix ${prefix}/*.HSC)
if(records_in_prefix)
    fail("Records were written into the prefix: ${records_in_prefix}")
endif()

# A relative XDG_DATA_HOME is ignored: HOME's .local/share, not a folder where the game started.
play(relative ENV HOME=${WORK_DIR}/relative/home XDG_DATA_HOME=relative/data)
expect_records(relative ${WORK_DIR}/relative/home/.local/share/parilo)

# Without HOME, the account's home folder, as the account database names it.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND id -g OUTPUT_VARIABLE gid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${NSS_WRAPPER}")
    fail("nss_wrapper is missing (Debian package libnss-wrapper, see scripts/install-deps.sh)")
endif()
set(accounts ${WORK_DIR}/accounts)
file(WRITE ${accounts}/passwd "spieler:x:${uid}:${gid}:Spieler:${WORK_DIR}/account/home:/bin/sh\n")
file(WRITE ${accounts}/nobody-passwd "fremd:x:4711:4711:Fremd:/home/fremd:/bin/sh\n")
file(WRITE ${accounts}/group "spieler:x:${gid}:\n")
file(MAKE_DIRECTORY ${WORK_DIR}/account/home)
play(account PRELOAD ${NSS_WRAPPER}
     ENV NSS_WRAPPER_PASSWD=${accounts}/passwd NSS_WRAPPER_GROUP=${accounts}/group)
expect_records(account ${WORK_DIR}/account/home/.local/share/parilo)
# The folders the program made are the user's alone, whatever the umask.
foreach(made .local .local/share .local/share/parilo)
    execute_process(COMMAND stat -c %a ${WORK_DIR}/account/home/${made}
                    OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT mode STREQUAL "700")
        fail("account: the program made ${made} with mode ${mode}, not 700")
    endif()
endforeach()

# An XDG_DATA_HOME in bytes that are not UTF-8 (here Latin-1 "daten-é") is used as it is; no
# folder with U+FFFD in its name appears beside it.
string(ASCII 233 e_acute_latin1)
set(latin1_home ${WORK_DIR}/latin1/daten-${e_acute_latin1})
play(latin1 ENV HOME=${WORK_DIR}/latin1/home XDG_DATA_HOME=${latin1_home})
expect_records(latin1 ${latin1_home}/parilo)
file(GLOB beside RELATIVE ${WORK_DIR}/latin1 ${WORK_DIR}/latin1/daten-*)
if(NOT beside STREQUAL "daten-${e_acute_latin1}")
    fail("latin1: beside the data folder: ${beside}")
endif()

# No home folder anywhere: the player is told so when the list is opened, and nothing is written.
play(no-home PRELOAD ${NSS_WRAPPER}
     ENV NSS_WRAPPER_PASSWD=${accounts}/nobody-passwd NSS_WRAPPER_GROUP=${accounts}/group)
set(told "\ninstall-driver: message: Die TOP TEN-Datei\nHSCLeicht.HSC\nkonnte nicht gelesen werden.\nFür sie ist kein Ordner bekannt: Die Umgebungsvariable HOME ist nicht gesetzt, und die Benutzerdatenbank nennt keinen persönlichen Ordner.\n")
string(FIND "${log}" "${told}" at)
if(at EQUAL -1)
    fail("no-home: not in the program's output: ${told}")
endif()
file(GLOB_RECURSE records_anywhere ${WORK_DIR}/*.HSC)
list(LENGTH records_anywhere count)
if(NOT count EQUAL 4)
    fail("Records other than the four expected ones: ${records_anywhere}")
endif()
message(STATUS "Records where the XDG rules say in every case")
