# The window sources of Buscaminas, Tetris and La serpiente (each defines its make...Window factory of
# pastime_windows.h). Rules go into rules/ and tests into tests/pastimes/, which are found without a list.
set(TECLORA_PASTIMES_B_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/windows/board_paint.cpp ${CMAKE_CURRENT_LIST_DIR}/windows/board_paint.h
  ${CMAKE_CURRENT_LIST_DIR}/windows/tf_busca_minas.cpp ${CMAKE_CURRENT_LIST_DIR}/windows/tf_busca_minas.h
  ${CMAKE_CURRENT_LIST_DIR}/windows/tf_tetris.cpp ${CMAKE_CURRENT_LIST_DIR}/windows/tf_tetris.h
  ${CMAKE_CURRENT_LIST_DIR}/windows/tf_serpiente.cpp ${CMAKE_CURRENT_LIST_DIR}/windows/tf_serpiente.h)
