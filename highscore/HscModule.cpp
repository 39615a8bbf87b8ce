#include "highscore/HscModule.h"
bool HscModule::EnsureHscFile(const QString&) { return false; }
bool HscModule::ReadHscFile(const QString&) { return false; }
bool HscModule::WriteHscFile(const QString&) { return false; }
bool isStorableName(const QString&) { return true; }
