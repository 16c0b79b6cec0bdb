# The window sources of Te adivino el pensamiento, Mensaje en un dibujo and ¿Qué tal estás de memoria?
set(TECLORA_PASTIMES_A_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/adivina_window.cpp ${CMAKE_CURRENT_LIST_DIR}/adivina_window.h
  ${CMAKE_CURRENT_LIST_DIR}/memoria_window.cpp ${CMAKE_CURRENT_LIST_DIR}/memoria_window.h
  ${CMAKE_CURRENT_LIST_DIR}/msgin_window.cpp ${CMAKE_CURRENT_LIST_DIR}/msgin_window.h)
