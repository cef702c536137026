# The golden-image test of the city map: a planted player's city drawn from
# the game's data in the real window under Xvfb. The picture is large, so
# the committed reference is the SHA-256 of its pixels; the picture itself
# is left in the build folder for inspection.
add_executable(golden_city_scene ${CMAKE_CURRENT_LIST_DIR}/golden/city_scene.cpp)
target_link_libraries(golden_city_scene PRIVATE game)
add_dependencies(golden_city_scene game_data game_assets)

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME e2e_golden_city_scene
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden_backgrounds.sh
      $<TARGET_FILE:golden_city_scene> $<TARGET_FILE:golden_png_pixels>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/city_scene.sha256 ${GAME_DIR}
      ${CMAKE_CURRENT_BINARY_DIR}/city_scene)
  set_tests_properties(e2e_golden_city_scene PROPERTIES TIMEOUT 300 RESOURCE_GROUPS displays:1)
endif()

# The guide's balloon in its four corners and two sizes, drawn in the real
# window under Xvfb; compared by the SHA-256 of its pixels, the picture is
# left in the build folder for inspection.
add_executable(golden_guide_balloons ${CMAKE_CURRENT_LIST_DIR}/golden/guide_balloons.cpp)
target_link_libraries(golden_guide_balloons PRIVATE game)
add_dependencies(golden_guide_balloons game_data game_assets)
if(XVFB_RUN)
  add_test(NAME e2e_golden_guide_balloons
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden_backgrounds.sh
      $<TARGET_FILE:golden_guide_balloons> $<TARGET_FILE:golden_png_pixels>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/guide_balloons.sha256 ${GAME_DIR}
      ${CMAKE_CURRENT_BINARY_DIR}/guide_balloons)
  set_tests_properties(e2e_golden_guide_balloons PROPERTIES TIMEOUT 300 RESOURCE_GROUPS displays:1)
endif()
