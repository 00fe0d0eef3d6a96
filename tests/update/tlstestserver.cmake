# The HTTPS server of the download tests and benchmark, with its CA made at run time,
# and the peak sampler they share with the other tests.
include_guard(GLOBAL)
set(tls_dir ${CMAKE_SOURCE_DIR}/tests/update)
set(support_dir ${CMAKE_SOURCE_DIR}/tests/support)
add_library(kv58tlstestserver STATIC ${tls_dir}/TestPki.h ${tls_dir}/TestPki.cpp ${tls_dir}/TlsTestServer.h
    ${tls_dir}/TlsTestServer.cpp ${tls_dir}/ServerInThread.h ${support_dir}/PeakResidentSize.h)
target_include_directories(kv58tlstestserver PUBLIC ${tls_dir} ${support_dir})
target_link_libraries(kv58tlstestserver PUBLIC Qt5::Network)
