# The checks of the layers: every header compiles alone (the target header_check). Included
# after every folder's targets.

include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)
