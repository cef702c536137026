# The golden-image test of the demo effects scene: particle systems of every
# emitter shape and affector, a mesh per distortion module and a lightning
# bolt, built by name from the game data and run through the scene registry
# in the real SDL/OpenGL window under Xvfb with a fixed seed and frame time,
# compared pixel for pixel with a committed picture. Uses the comparer of
# golden.cmake, which must be included first.
add_executable(golden_effects_scene ${CMAKE_CURRENT_LIST_DIR}/golden/effects_scene.cpp)
target_link_libraries(golden_effects_scene PRIVATE engine)
# The scene reads the laid-out game data and its generated textures.
add_dependencies(golden_effects_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_effects_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh effects_scene
      $<TARGET_FILE:golden_effects_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/effects_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_effects_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
