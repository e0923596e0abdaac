# Lays out in one folder what the Robolectric tests need offline: the Android framework builds that
# Robolectric runs them on, fetched into Maven's local repository once and linked under the names its
# offline mode looks for, and the classes.jar of Robolectric's Android-library (AAR) dependencies.
#   cmake -DMVN=... -DREPO=<local repository> -DDIR=<folder> -DVERSIONS=<v1;v2;...> -P fetch_test_runtime.cmake
file(MAKE_DIRECTORY ${DIR}/android-all)
foreach(version ${VERSIONS})
  set(name android-all-instrumented-${version}.jar)
  set(jar ${REPO}/org/robolectric/android-all-instrumented/${version}/${name})
  if(NOT EXISTS ${jar})
    execute_process(
      COMMAND ${MVN} -B -q --no-transfer-progress -Dmaven.repo.local=${REPO}
              dependency:get -Dtransitive=false -Dartifact=org.robolectric:android-all-instrumented:${version}
      RESULT_VARIABLE failed)
    if(failed OR NOT EXISTS ${jar})
      message(FATAL_ERROR "Maven could not fetch org.robolectric:android-all-instrumented:${version}")
    endif()
  endif()
  file(CREATE_LINK ${jar} ${DIR}/android-all/${name} SYMBOLIC)
endforeach()

# The versions Robolectric 4.17 asks for; Maven resolved them with Robolectric itself.
foreach(aar androidx/test/monitor/1.8.0/monitor-1.8.0
            androidx/test/espresso/espresso-idling-resource/3.7.0/espresso-idling-resource-3.7.0)
  get_filename_component(name ${aar} NAME)
  string(REGEX REPLACE "-[0-9.]+$" "" name ${name})
  file(MAKE_DIRECTORY ${DIR}/aar/${name})
  file(ARCHIVE_EXTRACT INPUT ${REPO}/${aar}.aar DESTINATION ${DIR}/aar/${name} PATTERNS classes.jar)
endforeach()
