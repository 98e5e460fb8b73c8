# The tile layers of data/maps, compiled into one read-only block of the game library.
file(GLOB QUORRIN_MAP_TEXTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
set(QUORRIN_MAP_BLOCK ${CMAKE_BINARY_DIR}/generated/map_layer_block.cpp)
add_custom_command(OUTPUT ${QUORRIN_MAP_BLOCK}
  COMMAND ${CMAKE_COMMAND} -DIN_DIR=${CMAKE_CURRENT_LIST_DIR} -DOUT=${QUORRIN_MAP_BLOCK}
          -P ${CMAKE_CURRENT_LIST_DIR}/compile_maps.cmake
  DEPENDS ${QUORRIN_MAP_TEXTS} ${CMAKE_CURRENT_LIST_DIR}/compile_maps.cmake
          ${CMAKE_CURRENT_LIST_DIR}/../write_if_changed.cmake
  COMMENT "Compiling the tile layers of data/maps")
target_sources(quorrin_game PRIVATE ${QUORRIN_MAP_BLOCK})
