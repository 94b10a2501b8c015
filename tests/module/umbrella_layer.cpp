// The C++ layer's umbrella header compiles on its own with every warning an
// error, as C++17 and as C++20.
#include "typedimage/typedimage.hpp"

#include <type_traits>

static_assert(std::is_base_of_v<std::system_error, ti::Error>, "ti::Error is a std::system_error");

int main() { return ti::make_error_code(0) ? 1 : 0; }
