# tvdesk_host_tool(<var> <target> <subfolder>)
# Sets <var> to a tool that runs on the build machine during the build. A
# cross build takes it from the native tree (HOST_TOOLS_DIR/<subfolder>/<target>);
# any other build runs its own target.
function(tvdesk_host_tool var target subfolder)
  if(CMAKE_CROSSCOMPILING)
    if(NOT HOST_TOOLS_DIR)
      message(FATAL_ERROR "HOST_TOOLS_DIR is not set: a cross build runs ${target} from the native tree. "
        "Build the native tree first and pass -DHOST_TOOLS_DIR=<native build>/tools (scripts/build.sh does both).")
    endif()
    set(path ${HOST_TOOLS_DIR}/${subfolder}/${target})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${path} does not exist: build the native tree first (scripts/build.sh does).")
    endif()
    set(${var} ${path} PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()
