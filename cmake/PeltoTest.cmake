# pelto_add_test(<name> SOURCES <files...> [LABELS <labels...>] [LIBS <targets...>] [TIMEOUT <s>] [GUI])
#
# One QtTest executable per test class. Every test runs offscreen, in C.UTF-8, with a HOME and XDG folders
# of its own and its own working directory, so no test sees another's settings or files.
set(PELTO_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
set(PELTO_TSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/tsan.supp")

function(pelto_add_test name)
    cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LABELS;LIBS" ${ARGN})
    # The time-out only catches a suite that hangs, so every suite has the same one: the longest suites take two to
    # seven minutes alone and several times that on a machine busy with other suites and builds (a repeated run at
    # twelve suites at a time beside a build), where a tighter limit failed suites that were only slow.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 1200)
    endif()
    if(NOT T_LABELS)
        set(T_LABELS unit)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE peltocore peltoresources Qt5::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        PELTO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        PELTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        PELTO_BINARY_DIR="${PROJECT_BINARY_DIR}")
    pelto_enable_warnings(${name})
    pelto_register_test_run(${name} ${name} "${T_LABELS}" ${T_TIMEOUT} "")
endfunction()

# QtTest's own watchdog ends a test function after five minutes; a table of view cases takes that long on a
# machine busy with other suites and builds. The suite's hang limit above still ends a real hang.
set(PELTO_TEST_FUNCTION_TIMEOUT_MS 900000)

# LeakSanitizer's check at exit (clang 14 on this glibc) now and then reads a bogus dynamic thread-local range for
# a library that is loaded late and has thread-local data of its own: the JPEG library, which Qt's PDF writer loads
# to compress the report's images. The check then crashes ("Tracer caught signal 11") after every test passed.
# Loaded at start, the library's thread-local data lies in the static block, which the check reads correctly.
if(PELTO_SANITIZE)
    find_library(PELTO_JPEG_RUNTIME NAMES libjpeg.so.62 jpeg)
    if(PELTO_JPEG_RUNTIME)
        set(PELTO_TEST_PRELOAD "LD_PRELOAD=${PELTO_JPEG_RUNTIME}")
    endif()
endif()

# Registers one run of a test program under its own name, with a home of its own and extra environment entries.
function(pelto_register_test_run run_name program labels timeout extra_environment)
    set(home "${PROJECT_BINARY_DIR}/testhome/${run_name}")
    file(MAKE_DIRECTORY "${home}" "${home}/config" "${home}/data" "${home}/cache" "${home}/runtime" "${home}/work")
    add_test(NAME ${run_name} COMMAND ${program} WORKING_DIRECTORY "${home}/work")
    set(environment "QTEST_FUNCTION_TIMEOUT=${PELTO_TEST_FUNCTION_TIMEOUT_MS};QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PELTO_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${PELTO_TSAN_SUPPRESSIONS}:halt_on_error=1:second_deadlock_stack=1")
    if(PELTO_TEST_PRELOAD)
        list(APPEND environment ${PELTO_TEST_PRELOAD})
    endif()
    if(extra_environment)
        list(APPEND environment ${extra_environment})
    endif()
    set_tests_properties(${run_name} PROPERTIES LABELS "${labels}" TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()

# Runs an already added test a second time in a time zone west of UTC (as "<name>_west_of_utc"): views that show
# dates must show the same day there.
function(pelto_run_test_west_of_utc name)
    get_test_property(${name} LABELS labels)
    get_test_property(${name} TIMEOUT timeout)
    pelto_register_test_run(${name}_west_of_utc ${name} "${labels}" ${timeout} "TZ=America/New_York")
endfunction()

# Registers every tst_*.cpp of the calling folder as a test of its own with the given labels and libraries.
function(pelto_add_tests_in_folder)
    cmake_parse_arguments(T "" "TIMEOUT" "LABELS;LIBS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    foreach(source ${sources})
        get_filename_component(name "${source}" NAME_WE)
        if(name IN_LIST T_EXCLUDE)
            continue()
        endif()
        set(args SOURCES ${source} LABELS ${T_LABELS} LIBS ${T_LIBS})
        if(T_TIMEOUT)
            list(APPEND args TIMEOUT ${T_TIMEOUT})
        endif()
        pelto_add_test(${name} ${args})
    endforeach()
endfunction()
