# For scripts/odr-check: every file of every library linked into one program, so that the
# link-time optimiser compares all their definitions, also of files that no program of the
# game happens to link together.
add_executable(zt_odr_all ${CMAKE_CURRENT_LIST_DIR}/odrcheck-main.cpp)
set_target_properties(zt_odr_all PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/odr)
# zt_core comes in through zt_ui, and is taken whole there too.
target_link_libraries(zt_odr_all PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,zt_ui,zt_shapes>")
set_property(TARGET zt_odr_all PROPERTY LINK_LIBRARY_OVERRIDE_zt_core WHOLE_ARCHIVE)
