# Compiling a few sources of one folder as one source parses the headers that they share, and
# instantiates their templates, once for all of them. Groups are made per folder, so that a source
# added or taken out changes only its own folder's groups. -DCMAKE_UNITY_BUILD=OFF compiles each
# source alone, as tools that read the compile commands want.

# Sources that cannot share a group: each names a helper of its own that another source of its
# folder names too, or warns of what it inlines from another.
set(compiled_alone
  src/Ads/Core/AdManager_Template.cpp
  src/Ads/Core/Ad_Video_AppOpen.cpp
  src/Ads/Core/Ad_Video_Interstitial.cpp
  src/Ads/Core/Ad_Video_Rewarded.cpp
  src/GameFlow/GameFlow_CustomGame.cpp
  src/GameFlow/GameFlow_Phrase.cpp
  src/GameFlow/Multiplayer/MatchUI.cpp
  src/GameFlow/Multiplayer/ZelkorMultiplayerPopUp.cpp
  src/engine/animation/StateMachine.cpp
  src/engine/animation/Track.cpp
  src/engine/base/Clock.cpp
  src/engine/graphics/Shine.cpp
  src/platform/desktop/DesktopFiles.cpp
  src/platform/desktop/DesktopHttp.cpp
  src/platform/desktop/LogFile.cpp
  src/progression/Experience/UIProgressionSystem.cpp
  src/screens/Settings/SettingsPanelController.cpp
  src/services/RemoteConfig/RemoteValues.cpp
  tests/benchmarks/FrameBenchmark.cpp
  tests/game/core/Extensions/GeometryTest.cpp
  tests/game/core/Extensions/ListsTest.cpp
  tests/game/core/Extensions/TimeSpansTest.cpp
  tests/game/core/Profile/ProfileTest.cpp
  tests/game/core/Saves/DurabilityTest.cpp
  tests/game/progression/Roulette/RoulettePopUpTest.cpp
  tests/game/puzzle/WordSearch/PuzzleCreatorTest.cpp
  tests/game/ui/Localization/LocalizationServiceTest.cpp
  tests/game/ui/Localization/LocalizationTextTest.cpp
  tests/game/ui/Localization/UnderlineTest.cpp
  tests/journeys/DailyTest.cpp
  tests/journeys/MultiplayerPopUpJourney.cpp
)

# That warning takes a source of a group for a header, and its own types for a header's.
if(CMAKE_UNITY_BUILD)
  add_compile_options(-Wno-subobject-linkage)
endif()

set(kSourcesInAGroup 12)

function(compile_together target)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(base ${target} SOURCE_DIR)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative IN_LIST compiled_alone)
      continue()
    endif()
    # The first two levels of the path: "src/Ads" holds every source of the ads.
    string(REGEX MATCH "^[^/]+/[^/]+" folder "${relative}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR group "${count_${key}} / ${kSourcesInAGroup}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                PROPERTIES UNITY_GROUP ${key}_${group})
  endforeach()
endfunction()

# Every program and library defined under the folders.
function(compile_together_under)
  foreach(folder IN LISTS ARGN)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "EXECUTABLE|LIBRARY")
        compile_together(${target})
      endif()
    endforeach()
  endforeach()
endfunction()
