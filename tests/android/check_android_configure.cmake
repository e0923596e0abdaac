# Configures the project's Android branch on this machine, with stand-in checkouts of SDL2, SDL2_mixer
# and libpng, and checks what the app's native library is made of: the game's sources, the JNI glue and the
# SDL-host pieces both hosts share, nothing of the desktop host.
# Run with -DSOURCE=<project> -DBINARY=<scratch folder> -DFAKES=<folder>.
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DANDROID=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
          -DGW_SDL2_DIR=${FAKES}/sdl2 -DGW_SDL2MIXER_DIR=${FAKES}/sdl2mixer -DGW_LIBPNG_DIR=${FAKES}/libpng
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the Android branch does not configure:\n${out}\n${err}")
endif()
file(READ ${BINARY}/compile_commands.json commands)
foreach(wanted host/android/jni/android_main.cpp host/android/jni/JniAdPlugin.cpp root/AppDelegate.cpp
        bridge/AdNetwork.cpp levels/LevelBase.cpp engine/sdl/sdl_renderer.cpp engine/sdl/asset_file.cpp
        levels/blush/Compact.cpp host/common/pointer_ids.cpp host/common/gl_context_attrs.cpp)
  string(FIND "${commands}" "\"file\": \"${SOURCE}/${wanted}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the app's library does not build ${wanted}")
  endif()
endforeach()
foreach(unwanted host/desktop/ tools/assetgen/ tests/)
  string(FIND "${commands}" "\"file\": \"${SOURCE}/${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the app's build takes desktop-only code from ${unwanted}")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY})
