# The window sources of Te adivino el pensamiento, Mensaje en un dibujo and ¿Qué tal estás de memoria?
set(TECLORA_PASTIMES_A_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stubs/pastimes_a_stubs.cpp)
