# Window tests that need more than the offscreen platform's defaults: the
# picture on a screen scaled by 2, and the screenshot of the real editor on
# an X server (Xvfb), saved to the build tree's screenshots/ folder; the
# editor started by its command line.
if(TARGET tests_window)
  add_test(NAME window_scaled_screen
           COMMAND tests_window --gtest_filter=*ScaledScreen*)
  set_tests_properties(window_scaled_screen PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()

find_program(TESK_XVFB_RUN xvfb-run)
if(TARGET tests_e2e AND TESK_XVFB_RUN)
  add_test(NAME e2e_screenshot_under_xvfb
           COMMAND ${TESK_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   $<TARGET_FILE:tests_e2e> --gtest_filter=*Screenshot*)
  set_tests_properties(e2e_screenshot_under_xvfb PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    TIMEOUT 120)
endif()

# The editor started by its command line: Qt's options, then the map to open.
if(TARGET tesk-mapedit AND TARGET tesk-map)
  add_test(NAME e2e_command_line_opens_the_map
           COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/command_line_test.sh
                   $<TARGET_FILE_DIR:tesk-mapedit>)
  set_tests_properties(e2e_command_line_opens_the_map PROPERTIES TIMEOUT 120)
endif()

# The clipboard between two editor processes needs an X server too.
if(TARGET tests_e2e AND TESK_XVFB_RUN)
  add_test(NAME e2e_clipboard_between_processes_under_xvfb
           COMMAND ${TESK_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   $<TARGET_FILE:tests_e2e> --gtest_filter=*ClipboardProcesses*)
  set_tests_properties(e2e_clipboard_between_processes_under_xvfb PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    TIMEOUT 120)
endif()
