# What `cmake --install` gives: the libraries, the program, the headers below include/kestrale, and a package file, so
# that another project can say find_package(Kestrale) and link to Kestrale::kqapp, or to any layer below it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KQ_INSTALLED_LIBRARIES
    kqUtility kqDatabase kqGeometry kqModeler kqGraphics kqText kqFoundation kqWorkbook kqKernel kqDrawing kqBrowser
    kqScene kqFramework kqserver kqapp)
set(KQ_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kestrale)

foreach(library IN LISTS KQ_INSTALLED_LIBRARIES)
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/kestrale>)
  # Each layer finds those below it beside itself.
  set_target_properties(${library} PROPERTIES INSTALL_RPATH $ORIGIN)
endforeach()
set_target_properties(kestrale PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})

install(TARGETS ${KQ_INSTALLED_LIBRARIES} EXPORT KestraleTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS kestrale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The private headers of a layer name other libraries' types, and are for its own sources only.
foreach(folder host src app)
  install(DIRECTORY ${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kestrale FILES_MATCHING PATTERN "*.h"
          PATTERN Private EXCLUDE)
endforeach()

install(EXPORT KestraleTargets NAMESPACE Kestrale:: DESTINATION ${KQ_PACKAGE_DIR})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/KestraleConfig.cmake CONTENT [[
# The Kestrale command server: its layers as Kestrale::kqUtility up to Kestrale::kqapp, the whole system.
include(${CMAKE_CURRENT_LIST_DIR}/KestraleTargets.cmake)
]] @ONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KestraleConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KestraleConfig.cmake ${PROJECT_BINARY_DIR}/KestraleConfigVersion.cmake
        DESTINATION ${KQ_PACKAGE_DIR})
