# The Windows build (cross-compiled with cmake/mingw-w64-x86_64.cmake). Debian packages no
# SFML or SQLite for this target, so both are built from their sources here: the pinned
# upstream versions, or the same archives from a local folder (GULPO_THIRD_PARTY_DIR) on
# machines without internet access. Provides the targets the native build gets from
# find_package: sfml-graphics, sfml-window, sfml-system, sfml-audio and SQLite::SQLite3.
include(FetchContent)
enable_language(C)

# One commit gives the same gulpo.exe in any folder at any time: the source and build
# folders (which __FILE__ and debug information carry) are written as "." and "build",
# and the linker leaves the time out of the PE header. The build folder comes last: when
# it lies inside the sources, GCC takes the last map that matches.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
                    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
add_link_options(-Wl,--no-insert-timestamp)

set(GULPO_THIRD_PARTY_DIR "" CACHE PATH
    "Folder with SFML-2.5.1.tar.gz and sqlite-amalgamation-3530200.tar.gz, used instead of a download")
set(GULPO_HOST_BUILD_DIR "" CACHE PATH
    "A native build of the game (its run/Assets and icons/ are packed as they are)")
set(GULPO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")

if(GULPO_THIRD_PARTY_DIR)
  FetchContent_Declare(sfml
    URL ${GULPO_THIRD_PARTY_DIR}/SFML-2.5.1.tar.gz
    URL_HASH SHA256=b1546008345f5b62afcc539bbb0c96270060e03127aaee6accc7f9e13132334e)
  FetchContent_Declare(sqlite
    URL ${GULPO_THIRD_PARTY_DIR}/sqlite-amalgamation-3530200.tar.gz
    URL_HASH SHA256=7bc5de6b2981db92a51f71f5b39fc0ec803f1f80f7de2f472362f18ecb697853)
else()
  FetchContent_Declare(sfml
    GIT_REPOSITORY https://github.com/SFML/SFML.git
    GIT_TAG 2f11710abc5aa478503a7ff3f9e654bd2078ebab # 2.5.1
    GIT_SHALLOW FALSE)
  FetchContent_Declare(sqlite
    URL https://sqlite.org/2026/sqlite-amalgamation-3530200.zip)
endif()

# SFML as static libraries on static C and C++ runtimes, with the prebuilt MinGW x64
# libraries it bundles (FreeType, Vorbis, FLAC, the OpenAL import library).
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(SFML_USE_STATIC_STD_LIBS ON CACHE BOOL "" FORCE)
set(SFML_BUILD_NETWORK OFF CACHE BOOL "" FORCE)
set(SFML_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(SFML_BUILD_DOC OFF CACHE BOOL "" FORCE)
FetchContent_GetProperties(sfml)
if(NOT sfml_POPULATED)
  FetchContent_Populate(sfml)
  # FindOpenAL looks for "OpenAL32", which a case-sensitive file system does not match.
  set(OPENAL_LIBRARY ${sfml_SOURCE_DIR}/extlibs/libs-mingw/x64/libopenal32.a CACHE FILEPATH "" FORCE)
  add_subdirectory(${sfml_SOURCE_DIR} ${sfml_BINARY_DIR} EXCLUDE_FROM_ALL)
endif()
set(GULPO_OPENAL_DLL ${sfml_SOURCE_DIR}/extlibs/bin/x64/openal32.dll)
set(GULPO_SFML_LICENSE ${sfml_SOURCE_DIR}/license.md)
# Windows finds a DLL beside the executable: the test executables need their own copy.
file(COPY ${GULPO_OPENAL_DLL} DESTINATION ${CMAKE_BINARY_DIR}/tests)

# SQLite compiled into the game from the amalgamation.
FetchContent_GetProperties(sqlite)
if(NOT sqlite_POPULATED)
  FetchContent_Populate(sqlite)
endif()
add_library(gulposqlite STATIC ${sqlite_SOURCE_DIR}/sqlite3.c)
target_include_directories(gulposqlite SYSTEM PUBLIC ${sqlite_SOURCE_DIR})
target_compile_definitions(gulposqlite PRIVATE SQLITE_DQS=0 SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS gulposqlite)

# M_PI and its kin, which glibc gives without asking.
add_compile_definitions(_USE_MATH_DEFINES)

# No DLL of the compiler's runtimes beside the game: libgcc, libstdc++ and winpthread go
# into every executable (the game and the test executables alike).
add_link_options(-static)

# Test executables run under Wine when cross-compiled (ctest uses this emulator).
find_program(GULPO_WINE wine)
if(GULPO_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GULPO_WINE})
endif()

# GoogleTest from its sources; the tests' find_package(GTest) then finds these targets
# instead of the host's libraries.
if(GULPO_BUILD_TESTS)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GULPO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(WRITE ${CMAKE_BINARY_DIR}/gtest-config/GTestConfig.cmake
       "# GoogleTest is built in this tree (cmake/Windows.cmake).\n")
  set(GTest_DIR ${CMAKE_BINARY_DIR}/gtest-config CACHE PATH "" FORCE)
endif()

# The assets come from the native build, whose generators run on the host.
function(gulpo_windows_assets)
  if(NOT IS_DIRECTORY "${GULPO_HOST_BUILD_DIR}/run/Assets")
    message(FATAL_ERROR "GULPO_HOST_BUILD_DIR must name a native build with run/Assets "
                        "(scripts/setup.sh makes one in build/)")
  endif()
  # Copied afresh each time: copy_directory keeps files that are already there.
  add_custom_target(gulpo-windows-assets ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${GULPO_RUN_DIR}/Assets
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${GULPO_HOST_BUILD_DIR}/run/Assets ${GULPO_RUN_DIR}/Assets
    COMMENT "Copying the assets of the native build")
endfunction()
