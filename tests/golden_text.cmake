# The golden-image test of text: the game's generated fonts drawn by text
# nodes in every alignment, wrapped, in the real SDL/OpenGL window under
# Xvfb, compared pixel for pixel with a committed picture. Uses the comparer
# of golden.cmake, which must be included first.
add_executable(golden_text_scene ${CMAKE_CURRENT_LIST_DIR}/golden/text_scene.cpp)
target_link_libraries(golden_text_scene PRIVATE engine)
# The scene reads the generated fonts and the text textures of the game folder.
add_dependencies(golden_text_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_text_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh text_scene
      $<TARGET_FILE:golden_text_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/text_scene.png ${GAME_DIR} ${CMAKE_CURRENT_LIST_DIR}/data/golden)
  set_tests_properties(e2e_golden_text_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
