// Under AddressSanitizer (the test command's build) an allocation of more than 1 GiB ends the
// test with an error: no decoder may ask for more than the largest accepted picture needs,
// whatever sizes a file claims. Other builds ignore this function.
extern "C" const char* __asan_default_options() {
  return "max_allocation_size_mb=1024";
}
