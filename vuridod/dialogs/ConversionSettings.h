#pragma once

// The settings around a conversion batch that several windows share: processors, threads, the done action and the
// hardware switches.

/// How many processors the program may use: the machine's, or the product's own figure.
int processorCount();
/// Bit i set: processor i may convert. Processors from 32 on can't be named singly; a mask of every bit lets all
/// of them work.
int cpuAffinitySetting();
void setCpuAffinitySetting(int mask);
/// The mask in which every processor is chosen.
int allProcessorsMask();
/// Threads for the engine: the chosen processors, between 1 and 8.
int convertThreadCount();
/// Keeps the program on the chosen processors while a batch runs.
void applyProcessAffinity(int mask);
void restoreProcessAffinity();
bool isShutdownDoneAction();
bool cudaEnabledSetting();
void setCudaEnabledSetting(bool enabled);
bool atiEnabledSetting();
void setAtiEnabledSetting(bool enabled);
bool atiSupportShowAtStartUp();
void setAtiSupportShowAtStartUp(bool show);
