# Builds for 64-bit ARM Linux, the processor of phones, with Debian's cross compiler, against the arm64 libraries
# that `tools/setup.sh --arm64` unpacks into the build folder's sysroot. The tests run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Test compilations happen in other folders: they are told where the sysroot is.
set(BRAMBLEKEEP_SYSROOT "${CMAKE_BINARY_DIR}/sysroot" CACHE PATH "The arm64 libraries and their headers")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRAMBLEKEEP_SYSROOT)
set(CMAKE_SYSROOT "${BRAMBLEKEEP_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${BRAMBLEKEEP_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${BRAMBLEKEEP_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BRAMBLEKEEP_SYSROOT}/usr/share/pkgconfig")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L "${BRAMBLEKEEP_SYSROOT}")
