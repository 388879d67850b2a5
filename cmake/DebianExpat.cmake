# expat, the programme guide's XML parser, from Debian's source package with
# Debian's patches, unpacked under the build tree at configure time and built
# statically as part of the tree: one parser from one source in every tree.
# Gives the target `expat`.
set(EXPAT_SOURCE_PACKAGE_DIR /var/cache/qtvn-sources CACHE PATH "Where Debian's expat source package lies")

file(GLOB _expat_dsc ${EXPAT_SOURCE_PACKAGE_DIR}/expat_*.dsc)
list(LENGTH _expat_dsc _expat_dsc_count)
if(NOT _expat_dsc_count EQUAL 1)
  message(FATAL_ERROR "Need exactly one expat_*.dsc in ${EXPAT_SOURCE_PACKAGE_DIR} (found ${_expat_dsc_count}): "
    "scripts/setup.sh fetches Debian's expat source package there.")
endif()
find_program(DPKG_SOURCE dpkg-source REQUIRED)

# Unpacked again whenever the package changes (a Debian update brings a new
# .dsc): the stamp names the package it was unpacked from.
get_filename_component(_expat_package ${_expat_dsc} NAME)
set(_expat_root ${CMAKE_BINARY_DIR}/_deps/expat)
set(_expat_stamp ${_expat_root}/unpacked-from)
set(_expat_unpacked "")
if(EXISTS ${_expat_stamp})
  file(READ ${_expat_stamp} _expat_unpacked)
endif()
if(NOT _expat_unpacked STREQUAL _expat_package)
  file(REMOVE_RECURSE ${_expat_root})
  file(MAKE_DIRECTORY ${_expat_root})
  execute_process(
    COMMAND ${DPKG_SOURCE} --no-check -x ${_expat_dsc} ${_expat_root}/src
    WORKING_DIRECTORY ${_expat_root}
    RESULT_VARIABLE _expat_result
    OUTPUT_QUIET
    ERROR_VARIABLE _expat_error)
  if(NOT _expat_result EQUAL 0)
    message(FATAL_ERROR "dpkg-source could not unpack ${_expat_dsc}: ${_expat_error}")
  endif()
  # Debian builds expat with autotools, whose config header defines XML_DTD
  # as 1, and its patches test `XML_DTD == 1`; CMake's template defines it
  # empty. It is given Debian's value.
  set(_expat_config_template ${_expat_root}/src/expat/expat_config.h.cmake)
  file(READ ${_expat_config_template} _expat_config)
  string(REPLACE "#cmakedefine XML_DTD\n" "#cmakedefine XML_DTD 1\n" _expat_config "${_expat_config}")
  if(NOT _expat_config MATCHES "#cmakedefine XML_DTD 1\n")
    message(FATAL_ERROR "${_expat_config_template} has no line `#cmakedefine XML_DTD` to give its value")
  endif()
  file(WRITE ${_expat_config_template} "${_expat_config}")
  file(WRITE ${_expat_stamp} ${_expat_package})
endif()

# The library alone, static, char texts; no tools, tests, examples, docs or
# install rules. DTD support stays on: it carries expat's protection against
# entity amplification, and external entities are never loaded all the same
# (the guide reader sets no handler for them).
foreach(_option TOOLS EXAMPLES TESTS DOCS FUZZERS PKGCONFIG)
  set(EXPAT_BUILD_${_option} OFF CACHE BOOL "" FORCE)
endforeach()
set(EXPAT_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(EXPAT_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
set(EXPAT_DTD ON CACHE BOOL "" FORCE)
set(EXPAT_NS OFF CACHE BOOL "" FORCE)
add_subdirectory(${_expat_root}/src/expat ${_expat_root}/build EXCLUDE_FROM_ALL)
# One of Debian's patches leaves a helper that only a build with general
# entities (XML_GE, off in Debian's build as here) calls, and another prints
# a ptrdiff_t with %d in a debugging message (a warning where it is no int).
target_compile_options(expat PRIVATE -Wno-unused-function -Wno-format)
# expat's Windows header defines WIN32_LEAN_AND_MEAN itself: the tree's own
# definition is left out of its folder.
get_property(_expat_definitions DIRECTORY ${_expat_root}/src/expat PROPERTY COMPILE_DEFINITIONS)
list(REMOVE_ITEM _expat_definitions WIN32_LEAN_AND_MEAN)
set_property(DIRECTORY ${_expat_root}/src/expat PROPERTY COMPILE_DEFINITIONS "${_expat_definitions}")
