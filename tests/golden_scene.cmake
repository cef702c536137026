# The golden-image test of the demo node scene: the game data's scene built
# by name and run through the scene registry in the real SDL/OpenGL window
# under Xvfb, compared pixel for pixel with a committed picture. Uses the
# comparer of golden.cmake, which must be included first.
add_executable(golden_node_scene ${CMAKE_CURRENT_LIST_DIR}/golden/node_scene.cpp)
target_link_libraries(golden_node_scene PRIVATE game)
# The scene reads the laid-out game data and its generated textures.
add_dependencies(golden_node_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_node_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh node_scene
      $<TARGET_FILE:golden_node_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/node_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_node_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
