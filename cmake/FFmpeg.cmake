# FFmpeg for a Windows tree, built from Debian's source package (fetched by
# scripts/setup.sh) as DLLs beside tvdesk.exe, which a user may replace: that
# is how its LGPL is met while our own code stays static. Gives the imported
# targets FFmpeg::avutil, FFmpeg::avcodec, FFmpeg::avformat, FFmpeg::swscale
# and FFmpeg::swresample (import libraries and headers, waiting for the build)
# and tvdesk_ffmpeg_runtime(<target>), which puts the DLLs beside a program.
#
# One custom command builds it, in parallel with the rest of the tree. It
# depends on a stamp holding the version and the configure line and on its
# script: only a change of either builds it again, from scratch. (An
# ExternalProject would add download, update and install steps of its own
# and a second stamp scheme for the same decision.) See doc/ffmpeg.md.

set(FFMPEG_SOURCE_PACKAGES /var/cache/qtvn-sources CACHE PATH
  "Folder holding Debian's ffmpeg_VERSION.dsc with its tarballs (scripts/setup.sh fetches them)")
set(FFMPEG_JOBS 2 CACHE STRING "make jobs of the FFmpeg build (scripts/build.sh passes its JOBS)")

# The version moves with Debian's security updates: the .dsc is found by its
# name, and the newest one wins.
file(GLOB ffmpeg_dscs CONFIGURE_DEPENDS ${FFMPEG_SOURCE_PACKAGES}/ffmpeg_*.dsc)
if(NOT ffmpeg_dscs)
  message(FATAL_ERROR "No ffmpeg_*.dsc in ${FFMPEG_SOURCE_PACKAGES}: run scripts/setup.sh as root, "
    "which fetches Debian's FFmpeg source package there.")
endif()
list(SORT ffmpeg_dscs COMPARE NATURAL ORDER DESCENDING)
list(GET ffmpeg_dscs 0 FFMPEG_DSC)
file(STRINGS ${FFMPEG_DSC} ffmpeg_version_line REGEX "^Version: " LIMIT_COUNT 1)
# Debian's version (epoch:upstream-revision) and the upstream one.
string(REGEX REPLACE "^Version: " "" FFMPEG_DEBIAN_VERSION "${ffmpeg_version_line}")
string(REGEX REPLACE "^[0-9]+:|-[^-]*$" "" FFMPEG_VERSION "${FFMPEG_DEBIAN_VERSION}")
if(NOT FFMPEG_VERSION MATCHES "^[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "${FFMPEG_DSC} names no version FFmpeg could have ('${ffmpeg_version_line}')")
endif()

# The DLLs carry their libraries' major versions in their names
# (avcodec-59.dll); read once per version from the upstream tarball's headers.
set(ffmpeg_libraries avutil avcodec avformat swscale swresample)
if(NOT FFMPEG_MAJORS_OF STREQUAL FFMPEG_DEBIAN_VERSION)
  # The upstream tarball as the .dsc names it (its signature lies beside it).
  file(STRINGS ${FFMPEG_DSC} ffmpeg_orig_line REGEX " ffmpeg_[^ /]+\\.orig\\.tar\\.[a-z0-9]+$" LIMIT_COUNT 1)
  string(REGEX REPLACE ".* " "${FFMPEG_SOURCE_PACKAGES}/" ffmpeg_orig "${ffmpeg_orig_line}")
  execute_process(COMMAND tar -xOf ${ffmpeg_orig} --wildcards "*/lib*/version*.h"
    OUTPUT_VARIABLE ffmpeg_headers RESULT_VARIABLE ffmpeg_tar_result)
  if(NOT ffmpeg_tar_result EQUAL 0)
    message(FATAL_ERROR "Cannot read the library versions from '${ffmpeg_orig}'")
  endif()
  foreach(library IN LISTS ffmpeg_libraries)
    string(TOUPPER ${library} upper)
    if(NOT ffmpeg_headers MATCHES "#define LIB${upper}_VERSION_MAJOR +([0-9]+)")
      message(FATAL_ERROR "FFmpeg ${FFMPEG_DEBIAN_VERSION} names no major version of lib${library}")
    endif()
    set(FFMPEG_${library}_MAJOR ${CMAKE_MATCH_1} CACHE INTERNAL "")
  endforeach()
  set(FFMPEG_MAJORS_OF ${FFMPEG_DEBIAN_VERSION} CACHE INTERNAL "")
endif()

# The configuration: LGPL only (neither --enable-gpl nor --enable-nonfree),
# nothing found by itself (--disable-autodetect), shared libraries that need
# no DLL beyond the system's (-static: libgcc and zlib go inside), stripped
# by the linker (-s), which keeps the link time out of their headers as told;
# FFmpeg's own strip at install would write the current time into them.
# FFmpeg records its configure line in avutil: the prefix is "/" and the
# install goes to DESTDIR, so that no folder of this machine is recorded.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(ffmpeg_arch x86_64)
else()
  set(ffmpeg_arch x86)
endif()
set(FFMPEG_CONFIGURE_ARGS
  --prefix=/ --target-os=mingw32 --arch=${ffmpeg_arch} --enable-cross-compile
  --cross-prefix=${MINGW_TRIPLE}- --cc=${MINGW_TRIPLE}-gcc-posix
  --enable-shared --disable-static --disable-debug --disable-stripping
  --disable-everything --disable-autodetect --disable-programs --disable-doc
  --disable-avdevice --disable-avfilter
  --enable-w32threads --enable-network --enable-schannel --enable-zlib
  --enable-swscale --enable-swresample
  --enable-demuxer=hls,mpegts,flv,mov,aac,mp3,rtsp
  --enable-decoder=h264,hevc,aac,aac_latm,mp3,mp2
  --enable-parser=h264,hevc,aac,aac_latm,mpegaudio
  --enable-protocol=http,https,tcp,tls,hls,crypto,rtmp,rtp,udp
  "--extra-ldflags=-static -s -Wl,--no-insert-timestamp")
# The configure line as a shell would take it (FFmpeg records it so too).
set(FFMPEG_CONFIGURATION)
foreach(arg IN LISTS FFMPEG_CONFIGURE_ARGS)
  if(arg MATCHES " ")
    set(arg "'${arg}'")
  endif()
  string(APPEND FFMPEG_CONFIGURATION " ${arg}")
endforeach()
string(STRIP "${FFMPEG_CONFIGURATION}" FFMPEG_CONFIGURATION)

set(FFMPEG_DIR ${CMAKE_BINARY_DIR}/ffmpeg)
set(FFMPEG_PREFIX ${FFMPEG_DIR}/install)
set(ffmpeg_stamp ${FFMPEG_DIR}/configuration.txt)
# Written only when its text changes, so that its time tells the build when to
# start again.
file(CONFIGURE OUTPUT ${ffmpeg_stamp} CONTENT "ffmpeg ${FFMPEG_DEBIAN_VERSION}\n${FFMPEG_CONFIGURATION}\n")

set(FFMPEG_DLLS)
set(ffmpeg_import_libraries)
foreach(library IN LISTS ffmpeg_libraries)
  set(dll ${FFMPEG_PREFIX}/bin/${library}-${FFMPEG_${library}_MAJOR}.dll)
  set(implib ${FFMPEG_PREFIX}/lib/lib${library}.dll.a)
  list(APPEND FFMPEG_DLLS ${dll})
  list(APPEND ffmpeg_import_libraries ${implib})
  add_library(FFmpeg::${library} SHARED IMPORTED GLOBAL)
  set_target_properties(FFmpeg::${library} PROPERTIES
    IMPORTED_LOCATION ${dll}
    IMPORTED_IMPLIB ${implib}
    INTERFACE_INCLUDE_DIRECTORIES ${FFMPEG_PREFIX}/include)
  add_dependencies(FFmpeg::${library} ffmpeg_build)
endforeach()
set_target_properties(FFmpeg::avcodec PROPERTIES INTERFACE_LINK_LIBRARIES FFmpeg::avutil)
set_target_properties(FFmpeg::avformat PROPERTIES INTERFACE_LINK_LIBRARIES "FFmpeg::avcodec;FFmpeg::avutil")
set_target_properties(FFmpeg::swscale PROPERTIES INTERFACE_LINK_LIBRARIES FFmpeg::avutil)
set_target_properties(FFmpeg::swresample PROPERTIES INTERFACE_LINK_LIBRARIES FFmpeg::avutil)
# The include folder must exist when a target naming it is generated.
file(MAKE_DIRECTORY ${FFMPEG_PREFIX}/include)

set(FFMPEG_LICENSE ${FFMPEG_PREFIX}/COPYING.LGPLv2.1)
# The job count reaches the script through a file, not its command line: a
# changed command would make Ninja build FFmpeg again for another JOBS.
file(CONFIGURE OUTPUT ${FFMPEG_DIR}/jobs.txt CONTENT "${FFMPEG_JOBS}\n")
add_custom_command(
  OUTPUT ${FFMPEG_DLLS} ${ffmpeg_import_libraries} ${FFMPEG_LICENSE}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/ffmpeg-build.sh ${FFMPEG_DSC} ${FFMPEG_DIR} ${FFMPEG_CONFIGURE_ARGS}
  DEPENDS ${ffmpeg_stamp} ${CMAKE_CURRENT_LIST_DIR}/ffmpeg-build.sh
  COMMENT "Building FFmpeg ${FFMPEG_DEBIAN_VERSION} for ${CMAKE_SYSTEM_PROCESSOR} (log: ${FFMPEG_DIR}/build.log)"
  VERBATIM)

# What the release carries beside the DLLs: the version, the configure line
# and where the source is.
set(FFMPEG_ABOUT ${FFMPEG_DIR}/FFmpeg.txt)
string(REPLACE ":" "%3A" ffmpeg_snapshot_version "${FFMPEG_DEBIAN_VERSION}")
string(REPLACE "+" "%2B" ffmpeg_snapshot_version "${ffmpeg_snapshot_version}")
file(CONFIGURE OUTPUT ${FFMPEG_ABOUT} CONTENT
"FFmpeg ${FFMPEG_VERSION} (the DLLs avcodec, avformat, avutil, swresample, swscale)

Licence: GNU Lesser General Public License, version 2.1 or later
(COPYING.LGPLv2.1). The DLLs may be replaced by other builds of the same
FFmpeg libraries.

Source: Debian's source package ffmpeg, version ${FFMPEG_DEBIAN_VERSION}, built as it is
(the upstream tarball with Debian's patches):
  https://deb.debian.org/debian/pool/main/f/ffmpeg/
  https://snapshot.debian.org/package/ffmpeg/${ffmpeg_snapshot_version}/
  (or: apt-get source ffmpeg=${FFMPEG_DEBIAN_VERSION} on Debian 12)

Configured with:
  ${FFMPEG_CONFIGURATION}
")

add_custom_target(ffmpeg_build DEPENDS ${FFMPEG_DLLS} ${ffmpeg_import_libraries} ${FFMPEG_LICENSE})

# tvdesk_ffmpeg_runtime(<target>): the DLLs beside the target's file, where
# Windows looks first, copied whenever they are built again.
function(tvdesk_ffmpeg_runtime target)
  get_target_property(folder ${target} BINARY_DIR)
  set(copies)
  foreach(dll IN LISTS FFMPEG_DLLS)
    get_filename_component(name ${dll} NAME)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${dll} ${folder}/${name}
      DEPENDS ${dll} VERBATIM)
    list(APPEND copies ${folder}/${name})
  endforeach()
  add_custom_target(${target}_ffmpeg_dlls DEPENDS ${copies})
  add_dependencies(${target}_ffmpeg_dlls ffmpeg_build)
  add_dependencies(${target} ${target}_ffmpeg_dlls)
endfunction()
