# The golden-image test of the front end's dialog look: the exit question
# built by the game's dialog code from the game data, held still on a fixed
# clock in the real SDL/OpenGL window under Xvfb and compared pixel for pixel
# with a committed picture. Uses the comparer of golden.cmake, which must be
# included first.
add_executable(golden_exit_question_scene ${CMAKE_CURRENT_LIST_DIR}/golden/exit_question_scene.cpp)
target_link_libraries(golden_exit_question_scene PRIVATE game)
# The window reads the laid-out game data and its generated assets.
add_dependencies(golden_exit_question_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_exit_question_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh exit_question_scene
      $<TARGET_FILE:golden_exit_question_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/exit_question_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_exit_question_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
