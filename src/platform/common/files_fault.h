// Fault injection for the file writer; only the headless backend's control interface uses it.
#pragma once

enum FileWriteFault {
    kFileWriteNoFault = 0,
    kFileWriteFailBeforeRename,  // the temporary file is written, then the write stops as if cut off
    kFileWriteFailOpen,          // the temporary file cannot be created
};

void FileSetWriteFault(FileWriteFault fault);
// The next writes stop after this many bytes of the temporary file, as a crash or a power cut
// would leave them; a negative count writes whole again.
void FileSetWriteCut(long bytes);
