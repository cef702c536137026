# The golden-image test of the in-level interface: a timed "normal" demo
# level's panels after the start, drawn from the game data in the real
# window under Xvfb. The picture is compared by the SHA-256 of its pixels
# (the committed text file); a differing picture is kept for inspection.
add_executable(golden_interface_scene ${CMAKE_CURRENT_LIST_DIR}/golden/interface_scene.cpp)
target_link_libraries(golden_interface_scene PRIVATE game)
add_dependencies(golden_interface_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_interface_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh interface_scene
      $<TARGET_FILE:golden_interface_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/interface_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_interface_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
