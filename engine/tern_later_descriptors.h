// Descriptor files the engine script leaves for later, so that a program's
// first screen comes up without waiting for every table of the game. A
// program that wants this calls DeferDescriptors before StartEngine; the
// engine script then runs what the first screen needs and lists the rest,
// in their order, in the global descriptors_later. LoadLaterDescriptors
// works through that list (the game: under its start-up screen's loading
// bar). Without the call, the script runs every file at once.
#pragma once

namespace tern_engine {

void DeferDescriptors();
// Files of descriptors_later not run yet.
int LaterDescriptorsLeft();
// Runs up to `files` of them, in order. With the last one, the tables read
// once at start-up take the entries the files added: textures and
// particle templates. A file that fails is logged and the rest still run.
void LoadLaterDescriptors(int files);

}  // namespace tern_engine
