list(APPEND KERNEL_SOURCES ${SUBSYSTEM_DIR}/TextLines.cpp ${SUBSYSTEM_DIR}/SettingsLine.cpp
     ${SUBSYSTEM_DIR}/FileNames.cpp ${SUBSYSTEM_DIR}/FileReplace.cpp)
list(APPEND CORE_SOURCES ${SUBSYSTEM_DIR}/TextFile.cpp ${SUBSYSTEM_DIR}/SettingsFile.cpp
     ${SUBSYSTEM_DIR}/StoredState.cpp ${SUBSYSTEM_DIR}/FileCommands.cpp)
