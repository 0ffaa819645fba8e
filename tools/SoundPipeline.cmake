# Sound pipeline: every assets/sound/*.txt recipe becomes <build>/assets-generated/sound/<name>.wav, rendered by
# our own generator (tools/soundgen). The target vantor_sounds is a dependency of the engine library.
add_executable(vantor_soundgen "${CMAKE_SOURCE_DIR}/tools/soundgen/SoundGen.cpp")
target_link_libraries(vantor_soundgen PRIVATE vantor_warnings)
file(GLOB vantor_sound_recipes CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/sound/*.txt")
set(vantor_sound_wavs "")
foreach(recipe ${vantor_sound_recipes})
  get_filename_component(stem ${recipe} NAME_WE)
  set(wav "${VANTOR_GENERATED_ASSETS_DIR}/sound/${stem}.wav")
  add_custom_command(OUTPUT ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VANTOR_GENERATED_ASSETS_DIR}/sound"
    COMMAND vantor_soundgen ${recipe} ${wav}
    DEPENDS ${recipe} vantor_soundgen
    COMMENT "Synthesising sound ${stem}.wav"
    VERBATIM)
  list(APPEND vantor_sound_wavs ${wav})
endforeach()
add_custom_target(vantor_sounds ALL DEPENDS ${vantor_sound_wavs})
