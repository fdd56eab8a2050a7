#pragma once

// The program's version, as the build names it (the project's version in CMakeLists.txt).
constexpr const char* ProgramVersion = VOSTRELIN_VERSION;
