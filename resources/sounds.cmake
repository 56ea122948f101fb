# The bundled notification sounds: synthesised by tools/make-sounds into the program folder of
# the build tree, where the settings dialog lists them, and installed into the data folder.
# The names must match those the tool writes (tools/make-sounds/voices.cpp).
set(tesmira_sound_names
  "Гонг.wav"
  "Колокол.wav"
  "Поющая чаша.wav"
  "Колокольчики.wav"
  "Деревянная коробочка.wav"
  "Мягкий сигнал.wav")
set(tesmira_sound_dir ${CMAKE_BINARY_DIR}/app)
set(tesmira_sound_files "")
foreach(name IN LISTS tesmira_sound_names)
  list(APPEND tesmira_sound_files "${tesmira_sound_dir}/${name}")
endforeach()

# make-sounds is defined later (tools/); target names in COMMAND and DEPENDS resolve at
# generate time.
add_custom_command(
  OUTPUT ${tesmira_sound_files}
  COMMAND make-sounds ${tesmira_sound_dir}
  DEPENDS make-sounds
  COMMENT "Synthesising the bundled sounds"
  VERBATIM)
add_custom_target(tesmira_sounds ALL DEPENDS ${tesmira_sound_files})
set_property(GLOBAL PROPERTY TESMIRA_SOUND_FILES ${tesmira_sound_files})

install(FILES ${tesmira_sound_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/tesmira)
