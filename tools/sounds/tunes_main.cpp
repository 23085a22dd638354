// boxyard-tunes IN.txt OUT.mid: turns one tune's note text into a Standard MIDI File.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "bytes_file.h"
#include "note_text.h"
#include "smf_reader.h"
#include "song_midi.h"

int main(int argc, char** argv) {
  using namespace boxyard::sounds;
  if (argc != 3) {
    std::cerr << "usage: boxyard-tunes IN.txt OUT.mid\n";
    // Status 2 marks wrong usage, 1 a failed conversion.
    return 2;
  }
  try {
    const std::vector<uint8_t> text = readBytes(argv[1]);
    // The view borrows the bytes in text, which must stay alive until parsing is done.
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    const std::vector<uint8_t> bytes = songToSmf(parseNoteText(view, argv[1]));
    writeBytes(argv[2], bytes);
    // Reading the encoded bytes back makes a fault in them end the run with status 1, and the
    // printed counts come from the MIDI data, not the song.
    const SmfSummary s = readSmf(bytes);
    std::printf("%s: %d tracks, %d notes, %.1f s\n", argv[2], s.tracks, s.notes, s.seconds);
  } catch (const std::exception& e) {
    std::cerr << "boxyard-tunes: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
