# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game: installs the build into a temporary prefix, checks that every installed file
# is one we expect and that bin/ holds only the program, moves the prefix elsewhere, and plays a
# short visit with the installed program (InstallDriver.cpp) to see that it finds its cues and
# sound module there and keeps its records in the user's data folder, not in the prefix.
#
# Variables: BUILD_DIR, WORK_DIR, DRIVER, RUNTIME_DIR, APP_ID and the install folders BINDIR,
# LIBDIR, DATADIR, MANDIR, DOCDIR (relative to the prefix).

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
set(data_home ${WORK_DIR}/data)
# The preloaded driver comes before the sanitizer's runtime in a sanitizer build; that is harmless
# here, since the program itself links the runtime.
set(asan_options "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
        QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${RUNTIME_DIR} HOME=${WORK_DIR}/home
        XDG_DATA_HOME=${data_home} QT_LOGGING_RULES=parilo.paths.debug=true
        LD_PRELOAD=${DRIVER} ASAN_OPTIONS=${asan_options}
        ${prefix}/${BINDIR}/parilo
    RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_QUIET TIMEOUT 60)
message(STATUS "The installed program said:\n${log}")
if(NOT result EQUAL 0)
    fail("The installed program ended with ${result}")
endif()

set(seen
    "cues in ${prefix}/${DATADIR}/parilo/sounds, records in ${data_home}/parilo, sound module in ${prefix}/${LIBDIR}/parilo\n"
    "\ninstall-driver: message: Hier wurde noch kein Spiel eingetragen !\n"
    "\ninstall-driver: farewell shown\n"
    "\ninstall-driver: sound module: ${prefix}/${LIBDIR}/parilo/parilo_sound.so\n")
foreach(line IN LISTS seen)
    string(FIND "${log}" "${line}" at)
    if(at EQUAL -1)
        fail("Not in the program's output: ${line}")
    endif()
endforeach()

file(READ ${data_home}/parilo/HSCLeicht.HSC record HEX)
if(NOT record STREQUAL "4c4545520d0a") # "LEER" CR LF
    fail("The new record file holds ${record}")
endif()
file(GLOB_RECURSE records_in_prefix ${prefix}/*.HSC)
if(records_in_prefix)
    fail("Records were written into the prefix: ${records_in_prefix}")
endif()
