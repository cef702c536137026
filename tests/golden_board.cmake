# The golden-image test of the board: a demo level loaded under a fixed seed
# and drawn in the real SDL/OpenGL window under Xvfb, compared pixel for
# pixel with a committed picture. Uses the comparer of golden.cmake.
add_executable(golden_board_scene ${CMAKE_CURRENT_LIST_DIR}/golden/board_scene.cpp)
target_link_libraries(golden_board_scene PRIVATE game)
add_dependencies(golden_board_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_board_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh board_scene
      $<TARGET_FILE:golden_board_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/board_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_board_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()

# The heroes' launches on a demo level: marked targets and launch pictures.
add_executable(golden_hero_launch_scene ${CMAKE_CURRENT_LIST_DIR}/golden/hero_launch_scene.cpp)
target_link_libraries(golden_hero_launch_scene PRIVATE game)
add_dependencies(golden_hero_launch_scene game_data game_assets)
if(XVFB_RUN)
  add_test(NAME e2e_golden_hero_launch_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh hero_launch_scene
      $<TARGET_FILE:golden_hero_launch_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/hero_launch_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_hero_launch_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()

# Each hero's power run to its end on a demo level, Perseus and Boreas aimed
# with the mouse through the X server: a picture mid-power and one after the
# refill per hero, compared by the SHA-256 of their pixels; the pictures are
# left in the build folder for inspection. Uses the pixel dumper of
# golden_backgrounds.cmake.
if(X11_FOUND)
  add_executable(golden_hero_power_scenes
    ${CMAKE_CURRENT_LIST_DIR}/golden/hero_power_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/golden/synthetic_input.cpp)
  target_link_libraries(golden_hero_power_scenes PRIVATE game PkgConfig::SDL2 X11::X11)
  add_dependencies(golden_hero_power_scenes game_data game_assets)
  if(XVFB_RUN)
    add_test(NAME e2e_golden_hero_power_scenes
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden_backgrounds.sh
        $<TARGET_FILE:golden_hero_power_scenes> $<TARGET_FILE:golden_png_pixels>
        ${CMAKE_CURRENT_LIST_DIR}/data/golden/hero_power_scenes.sha256 ${GAME_DIR}
        ${CMAKE_CURRENT_BINARY_DIR}/hero_power_scenes)
    set_tests_properties(e2e_golden_hero_power_scenes PROPERTIES TIMEOUT 300 RESOURCE_GROUPS displays:1)
  endif()
endif()
