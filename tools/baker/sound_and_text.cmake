# Everything that is not a picture: texts, maps, fonts, sounds and music. Each output is appended to `baked`.

set(scripts ${CMAKE_CURRENT_LIST_DIR})

# Adds the rule for one resource. In COMMAND, <OUT> stands for the file to write.
function(bake_resource name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    set(output ${RAMVEL_RESOURCES}/${name})
    cmake_path(GET output PARENT_PATH folder)
    list(TRANSFORM arg_COMMAND REPLACE "^<OUT>$" ${output})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${arg_COMMAND}
        DEPENDS ${arg_DEPENDS}
        COMMENT "Baking ${name}"
        VERBATIM)
    set(baked ${baked} ${output} PARENT_SCOPE)
endfunction()

# Texts and maps are used as they are written.
file(GLOB texts CONFIGURE_DEPENDS ${assets}/Locales/*.json ${assets}/Stories/*.json)
file(GLOB maps CONFIGURE_DEPENDS ${assets}/Maps/*.tmx ${assets}/Maps/*.json)
foreach(source IN LISTS texts maps)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${assets} OUTPUT_VARIABLE name)
    bake_resource(${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} <OUT> DEPENDS ${source})
endforeach()

find_file(RAMVEL_CHINESE_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
find_file(RAMVEL_TIMER_FONT Play-Bold.otf PATHS /usr/share/fonts/opentype/play REQUIRED)
find_file(RAMVEL_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

macro(bake_font name font face)
    bake_resource(Fonts/${name}.otf
        COMMAND ${scripts}/bake_font.sh ${font} ${face} <OUT> ${texts} ${assets}/Fonts/characters.txt
        DEPENDS ${scripts}/bake_font.sh ${font} ${texts} ${assets}/Fonts/characters.txt)
endmacro()
bake_font(NotoSansSC-Black ${RAMVEL_CHINESE_FONT} 2)
bake_font(NotoSansTC-Black ${RAMVEL_CHINESE_FONT} 3)
bake_font(Klendrix ${RAMVEL_TIMER_FONT} 0)

file(GLOB sounds CONFIGURE_DEPENDS ${assets}/Audio/*.sox ${assets}/Audio/*.abc)
foreach(source IN LISTS sounds)
    cmake_path(GET source FILENAME name)
    string(REGEX REPLACE "\\.sox$" ".wav" name ${name})
    string(REGEX REPLACE "\\.abc$" ".ogg" name ${name})
    bake_resource(Audio/${name}
        COMMAND ${scripts}/bake_sound.sh ${source} <OUT> ${RAMVEL_SOUNDFONT}
        DEPENDS ${scripts}/bake_sound.sh ${source})
endforeach()
