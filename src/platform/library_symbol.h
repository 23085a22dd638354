// Functions of a library opened at run time with dlopen, looked up by name.
#pragma once

#include <dlfcn.h>

namespace boxyard {

// Sets `function` to the library's symbol `name`; false when the library has none.
template <typename F>
bool bindSymbol(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace boxyard
