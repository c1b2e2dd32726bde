# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

# The tables use designated initialisers and leave their defaults out, which -Wextra would flag.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

# Run such a build with ASAN_OPTIONS=new_delete_type_mismatch=0: Chromium, inside Qt WebEngine, frees some of its
# objects as a smaller type than it made them, and closing the first web page would end the run.
option(ZELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZELMORA_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer")
    # Qt WebEngine puts items of its own into the scene, built without type information, which the vptr check takes
    # for objects of the wrong type.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -Wno-error)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# zelmora_glob(<variable> <pattern>...): the files that match, at any depth below the current folder.
macro(zelmora_glob variable)
    file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
endmacro()

# Qt 6.4's moc cannot parse libstdc++'s C++20 headers and has no need of them, so it is not told where they are.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")
