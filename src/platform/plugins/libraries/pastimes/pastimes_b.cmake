# The window sources of Buscaminas, Tetris and La serpiente (each defines its make...Window factory of
# pastime_windows.h). Owned by that pastimes' developer, who replaces the stand-in below with the
# real files. Rules go into rules/ and tests into tests/pastimes/, which are found without a list.
set(TECLORA_PASTIMES_B_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stubs/pastimes_b_stubs.cpp)
