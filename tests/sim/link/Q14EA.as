; The psects that the chip's link options place, as the driver's start-up module declares
; them; a case fills the ones it needs (reset_vec, reset_wrap, intentry, config).
	processor	Q14EA
	psect	reset_vec,class=CODE,delta=2
	psect	powerup,class=CODE,delta=2
	psect	config,class=CONFIG,delta=2
	psect	idloc,class=IDLOC,delta=2
	psect	intentry,class=CODE,delta=2
	psect	eeprom_data,class=EEDATA,delta=2,space=2
	end
