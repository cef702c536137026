# The end-to-end check of the GUI: the demo dialog of the game data in the
# real SDL/OpenGL window under Xvfb, clicked and typed into through the X
# server, its handler and text checked and its picture compared pixel for
# pixel with a committed one. Uses the comparer of golden.cmake, which must
# be included first.
find_package(X11)
find_program(XVFB_RUN xvfb-run)
if(X11_FOUND AND XVFB_RUN)
  add_executable(golden_gui_scene
    ${CMAKE_CURRENT_LIST_DIR}/golden/gui_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/golden/synthetic_input.cpp)
  target_link_libraries(golden_gui_scene PRIVATE engine PkgConfig::SDL2 X11::X11)
  # The dialog reads the laid-out game data and its generated assets.
  add_dependencies(golden_gui_scene game_data game_assets)

  add_test(NAME e2e_golden_gui_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh gui_scene
      $<TARGET_FILE:golden_gui_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/gui_scene.png ${GAME_DIR})
  set_tests_properties(e2e_golden_gui_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
