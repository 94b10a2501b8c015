# Debian packages built by cpack from the install components: libtypedimage1
# (component runtime: the module and the four stand-ins, with their SONAME
# links) and libtypedimage-dev (component dev: headers, name tables, the
# CMake package, the pkg-config files, the .so links and the documentation
# when installed), which depends on the runtime package of the same version.
# With the Python package built (component python), a third package,
# python3-typedimage, holds it and depends on the runtime package, on NumPy
# and on the Python version it was built for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME typedimage)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "typedimage developers <typedimage@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Typed image views, typed vectors, the legacy image API and their bridges")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL runtime dev)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libtypedimage1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# Dependencies on the C and C++ runtimes from dpkg-shlibdeps; the libraries
# among themselves are found in the package.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libtypedimage-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
get_cmake_property(ti_install_components COMPONENTS)
if(python IN_LIST ti_install_components)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-typedimage)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The extension is built for one Python version; the libraries it links
  # come with the runtime package (a component dependency, below), and
  # their own dependencies with it.
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print('%d;%d' % sys.version_info[:2])"
    OUTPUT_VARIABLE ti_python_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(GET ti_python_version 0 ti_python_major)
  list(GET ti_python_version 1 ti_python_minor)
  math(EXPR ti_python_next "${ti_python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= ${ti_python_major}.${ti_python_minor}), \
python3 (<< ${ti_python_major}.${ti_python_next}), python3-numpy")
endif()

include(CPack)
cpack_add_component(runtime DISPLAY_NAME "Shared libraries"
  DESCRIPTION "libtypedimage.so.1 and the stand-ins for its four sibling libraries")
cpack_add_component(dev DISPLAY_NAME "Development files" DEPENDS runtime
  DESCRIPTION "Headers, name tables, CMake package and pkg-config files")
if(python IN_LIST ti_install_components)
  cpack_add_component(python DISPLAY_NAME "Python package" DEPENDS runtime
    DESCRIPTION "The Python package typedimage: the module's images as NumPy arrays")
endif()
