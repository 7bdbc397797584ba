# zuk_register_server(<target>)
# Registers an in-process COM server into the build tree's registry store each time it is built,
# so that tests and programs of the build create its classes by class identifier.
function(zuk_register_server target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${ZUK_BUILD_CONFIG_HOME} $<TARGET_FILE:regsvr>
                $<TARGET_FILE:${target}>
        COMMENT "Registering ${target}"
        VERBATIM)
    add_dependencies(${target} regsvr)
endfunction()
