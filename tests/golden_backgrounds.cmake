# The golden-image test of the level backgrounds: every background scene of
# the demo data drawn in the real window under Xvfb. The pictures are large,
# so the committed reference is a SHA-256 of each picture's pixels; the
# pictures themselves are left in the build folder for inspection.
add_executable(golden_background_scenes ${CMAKE_CURRENT_LIST_DIR}/golden/background_scenes.cpp)
target_link_libraries(golden_background_scenes PRIVATE game)
add_dependencies(golden_background_scenes game_data game_assets)
add_executable(golden_png_pixels ${CMAKE_CURRENT_LIST_DIR}/golden/png_pixels.cpp)
target_link_libraries(golden_png_pixels PRIVATE PkgConfig::STB)

# The sanitizer build draws the same scenes: the renderer's culling, outlines
# and partial repaint over a level background of each kind, under
# AddressSanitizer (without the leak check: Mesa's drivers leak).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND AURENFIELD_SANITIZE)
  add_test(NAME sanitized_background_scenes
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden_backgrounds.sh
      $<TARGET_FILE:golden_background_scenes> $<TARGET_FILE:golden_png_pixels>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/background_scenes.sha256 ${GAME_DIR}
      ${CMAKE_CURRENT_BINARY_DIR}/background_scenes)
  set_tests_properties(sanitized_background_scenes PROPERTIES TIMEOUT 900 RESOURCE_GROUPS displays:1
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1")
elseif(XVFB_RUN)
  add_test(NAME e2e_golden_background_scenes
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/golden/run_golden_backgrounds.sh
      $<TARGET_FILE:golden_background_scenes> $<TARGET_FILE:golden_png_pixels>
      ${CMAKE_CURRENT_LIST_DIR}/data/golden/background_scenes.sha256 ${GAME_DIR}
      ${CMAKE_CURRENT_BINARY_DIR}/background_scenes)
  set_tests_properties(e2e_golden_background_scenes PROPERTIES TIMEOUT 300 RESOURCE_GROUPS displays:1)
endif()
