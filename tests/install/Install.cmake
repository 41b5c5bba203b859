# Installs the build into a fresh prefix, checks what a desktop needs, and builds and runs a host program against it.
# Run with -DBUILD=<build folder> -DSOURCE=<this folder> -DWORK=<scratch folder> -DSANITIZE=<as the build>.

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(file bin/vuridod libexec/vuridod/vuridod-disc-check share/applications/vuridod.desktop share/icons/hicolor/scalable/apps/vuridod.svg
        share/vuridod/profiles.db share/vuridod/product.ini include/vuridod/ridezuzari/model/FfVideoModel.h)
    if(NOT EXISTS ${WORK}/prefix/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()
file(STRINGS ${WORK}/prefix/share/applications/vuridod.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=vuridod")
    message(FATAL_ERROR "The desktop entry starts '${exec}'")
endif()

# A sanitized build's libraries need their runtime in the host too.
if(SANITIZE STREQUAL "address")
    set(flags -fsanitize=address,undefined)
elseif(SANITIZE)
    set(flags -fsanitize=${SANITIZE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/host -B ${WORK}/host -G Ninja -DVURIDOD_PREFIX=${WORK}/prefix
    "-DCMAKE_CXX_FLAGS=${flags}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/host COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ffmpeg -v error -f lavfi -i testsrc=size=64x48:rate=10:duration=1 -c:v mpeg4 ${WORK}/clip.mp4
    COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORK}/home)
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config
    QT_QPA_PLATFORM=offscreen ${WORK}/host/host ${WORK}/clip.mp4 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The host program failed: ${result}")
endif()
