# Script run by CTest: a Qt-free library must list no Qt target among its links.
file(READ "${LINKS}" links)
if(links MATCHES "Qt[0-9]*::" OR links MATCHES "[Qq]t6")
  message(FATAL_ERROR "Qt found among the links: ${links}")
endif()
message(STATUS "no Qt among: ${links}")
