# The story texts of data/story, compiled into one read-only table of the game library.
file(GLOB QUORRIN_STORY_TEXTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
set(QUORRIN_STORY_TABLE ${CMAKE_BINARY_DIR}/generated/story_text_table.cpp)
add_custom_command(OUTPUT ${QUORRIN_STORY_TABLE}
  COMMAND ${CMAKE_COMMAND} -DIN_DIR=${CMAKE_CURRENT_LIST_DIR} -DOUT=${QUORRIN_STORY_TABLE}
          -P ${CMAKE_CURRENT_LIST_DIR}/compile_story.cmake
  DEPENDS ${QUORRIN_STORY_TEXTS} ${CMAKE_CURRENT_LIST_DIR}/compile_story.cmake
          ${CMAKE_CURRENT_LIST_DIR}/../write_if_changed.cmake
  COMMENT "Compiling the story texts of data/story")
target_sources(quorrin_game PRIVATE ${QUORRIN_STORY_TABLE})
