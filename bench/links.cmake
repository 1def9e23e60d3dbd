# set(bench_<name>_LIBS <libraries>) for each bench/<name>.cpp
set(bench_save_write_LIBS game_data)
set(bench_ioc_signal_LIBS platform_ioc)
set(bench_world_frame_LIBS platform_core)
set(bench_ui_raycast_LIBS platform_ui)
set(bench_render_frame_LIBS platform_render)
set(bench_tween_update_LIBS platform_tween)
set(bench_physics_step_LIBS platform_physics)
set(bench_fx_pool_LIBS game_all)
