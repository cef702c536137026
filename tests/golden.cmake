# The golden-image test: a sprite scene drawn through the real SDL/OpenGL
# window under Xvfb and compared pixel for pixel with a committed picture.
# It proves what the recording fake cannot: blend modes and corner colours.
# Named e2e_ like the other runs of the real window, which the sanitizer
# pass leaves out.
add_executable(golden_sprite_scene ${CMAKE_CURRENT_LIST_DIR}/golden/sprite_scene.cpp)
target_link_libraries(golden_sprite_scene PRIVATE engine)
add_executable(golden_compare_png ${CMAKE_CURRENT_LIST_DIR}/golden/compare_png.cpp)
target_link_libraries(golden_compare_png PRIVATE PkgConfig::STB)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_sprite_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden.sh sprite_scene
      $<TARGET_FILE:golden_sprite_scene> $<TARGET_FILE:golden_compare_png>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/sprite_scene.png ${CMAKE_CURRENT_LIST_DIR}/data/golden)
  set_tests_properties(e2e_golden_sprite_scene PROPERTIES TIMEOUT 120 RESOURCE_GROUPS displays:1)
endif()
