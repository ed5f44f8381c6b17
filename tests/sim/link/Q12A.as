; The psects that the chip's link options place, as the driver's start-up module declares
; them; a case fills the ones it needs (reset_vec, reset_wrap, intentry, config).
	processor	Q12A
	psect	reset_vec,class=CODE,delta=2
	psect	powerup,class=CODE,delta=2
	psect	config,class=CONFIG,delta=2
	psect	idloc,class=IDLOC,delta=2
	psect	reset_wrap,class=ENTRY,delta=2
	end
