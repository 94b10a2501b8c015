# Installation: the module, the four stand-ins, all public headers, a CMake
# package (typedimage::typedimage, typedimage::siblings) and pkg-config files.
# The shared libraries and their SONAME links are the component runtime;
# everything else, the .so links included, is dev.
include(CMakePackageConfigHelpers)

install(TARGETS typedimage csys cstd cmath cimg siblings
  EXPORT typedimageTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The headers are written out from the name tables (*.def); the tables go
# along for the header-only C++ layer (typedimage.hpp, cxx/*.hpp), which
# stamps its typed families from them. Each library's export.h, written by
# the build, goes next to its headers.
install(DIRECTORY include/typedimage ${PROJECT_BINARY_DIR}/include/typedimage
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.def")
# The stand-ins' internal.h headers serve the stand-ins only and stay behind;
# csys/test.h is installed for tests that drive faults.
foreach(dir system/include/csys stdtypes/include/cstd math/include/cmath imagecore/include/cimg)
  install(DIRECTORY siblings/${dir} ${PROJECT_BINARY_DIR}/siblings/${dir}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h"
    PATTERN "internal.h" EXCLUDE)
endforeach()

install(EXPORT typedimageTargets NAMESPACE typedimage::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/typedimage)
configure_package_config_file(cmake/typedimageConfig.cmake.in
  ${PROJECT_BINARY_DIR}/typedimageConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/typedimage)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/typedimageConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/typedimageConfig.cmake ${PROJECT_BINARY_DIR}/typedimageConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/typedimage)

# Relocatable: the prefix is found from where the .pc file lies.
file(RELATIVE_PATH TI_PC_PREFIX_FROM_PCDIR "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" TI_PC_PREFIX_FROM_PCDIR "${TI_PC_PREFIX_FROM_PCDIR}")
foreach(pc typedimage typedimage-siblings)
  configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
