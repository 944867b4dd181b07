// Timer services that the tick source reads on Windows: the kernel's
// high-resolution performance counter (KERNEL32.dll) and the multimedia
// millisecond timer with its resolution request (WINMM.dll), straight from
// the system headers. The build picks this folder or platform/linux for the
// include path, and links winmm here.
#pragma once

#include <windows.h>

#include <timeapi.h>
